#include "name_composer/result_window.h"

#include "controls/accessible.h"
#include "controls/build.h"
#include "controls/fonts.h"
#include "controls/part_rows.h"
#include "controls/twips.h"
#include "controls/window_setup.h"

#include <QMessageBox>

namespace hw {

namespace {

// The path box's text when the window is made.
const QString InitialPath = QStringLiteral("C:\\hueweaver.cfg");

} // namespace

ResultWindow::ResultWindow()
    : QWidget(nullptr)
{
    setupFixedWindow(this, QStringLiteral("Form2"), QSize(px(5775), px(3660)), WindowKind::Tool);
    setBackColour(this, Colour(0x00C0C0FFu));
    // Closed is gone: the owner forgets it, and the next use starts afresh.
    setAttribute(Qt::WA_DeleteOnClose);

    buildControls();
}

void ResultWindow::buildControls()
{
    // The font of the captions and of the command box.
    const QFont textFont = fonts::lucidaConsole(9.75);

    // Labels, picture and line from the bottom of the stack up; the text
    // boxes and the button come after them and so lie above them all.
    makeBackground(this, QStringLiteral("Image2"));

    Label* commandCaption = makeLabel(this, QStringLiteral("Label1"), twipsRect(120, 240, 2175, 255),
                                      QStringLiteral("this is your name:"), textFont);

    makeLine(this, QStringLiteral("Line1"), 120, 3000, 5640, 3000); // the rule above "copy into file:"

    m_previewLabels = makePreviewLabels(this, twipsRect(120, 1920, 5535, 375), fonts::lucidaConsole(12, true));

    makeLabel(this, QStringLiteral("Label3"), twipsRect(120, 1560, 2535, 255), QStringLiteral("your name looks like:"),
              textFont);

    m_resultCommand = make<TextBox>(this, QStringLiteral("Text1"), twipsRect(120, 600, 5535, 285));
    m_resultCommand->setFont(textFont);

    m_path = make<TextBox>(this, QStringLiteral("path"), twipsRect(3720, 3120, 1815, 285));
    m_path->setTextFromStart(InitialPath);

    Button* copyIntoFile = makeButton(this, QStringLiteral("Command1"), twipsRect(2160, 3120, 1335, 285),
                                      QStringLiteral("copy into file:"));

    // A screen reader names each box after the label or button that stands
    // for it: the command box after the caption above it, the path box after
    // the button left of it.
    nameAfterLabels(m_resultCommand, {commandCaption});
    m_path->setAccessibleName(copyIntoFile->text());

    chainTabOrder({m_resultCommand, m_path, copyIntoFile});
    m_resultCommand->setFocus();

    connect(copyIntoFile, &QPushButton::clicked, this, &ResultWindow::copyIntoFileClicked);
}

void ResultWindow::setCommand(const QString& command)
{
    m_resultCommand->setTextFromStart(command);
}

void ResultWindow::fillPreview(const PartRows& rows)
{
    fillPreviewLabels(m_previewLabels, rows);
}

void ResultWindow::copyIntoFileClicked()
{
    // The path goes to the file system as typed: not trimmed, not expanded.
    if (const auto error = output_file::write(m_path->text(), m_resultCommand->text(), m_clock))
        reportWriteError(*error);
}

void ResultWindow::reportWriteError(const output_file::WriteError& error)
{
    // The window and every text stay as they were; the user may fix the path
    // and try again.
    QMessageBox box(QMessageBox::Critical, WindowCaption,
                    QStringLiteral("The file \"%1\" could not be written:\n%2").arg(error.path, error.reason),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace hw
