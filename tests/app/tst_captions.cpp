#include "app/application.h"
#include "app/window_owner.h"
#include "controls/button.h"
#include "controls/label.h"
#include "message_composer/message_window.h"
#include "name_composer/name_window.h"
#include "name_composer/result_window.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

using namespace hw;

// Every caption of a button or a label fits its control in the fonts the
// program uses; a caption cut off at either end reads as another word.
class TestCaptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setupApplication(); }

    void defaultFont();
    void captionsFitTheirControls();
};

void TestCaptions::defaultFont()
{
    // The controls that name no font of their own use it (their layout
    // references say "default").
    const QFont font = QApplication::font();
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pointSizeF(), 8.25);
}

void TestCaptions::captionsFitTheirControls()
{
    WindowOwner windows([] {});
    QStringList cut;
    int checked = 0;
    const std::initializer_list<QWidget*> all{windows.nameWindow(), windows.resultWindow(), windows.messageWindow()};
    for (QWidget* window : all) {
        auto report = [&](const QWidget* control, const QString& caption, int advance, int room) {
            ++checked;
            if (advance > room)
                cut << QStringLiteral("%1 %2 \"%3\": %4 px of text in %5 px")
                           .arg(window->objectName(), control->objectName(), caption)
                           .arg(advance)
                           .arg(room);
        };
        for (const Button* button : window->findChildren<Button*>()) {
            const QFontMetrics metrics(button->font());
            report(button, button->text(), metrics.horizontalAdvance(button->text()),
                   button->width() - 2 * Button::TextMargin);
            QVERIFY2(metrics.height() <= button->height() - 2, qPrintable(button->objectName()));
        }
        for (const Label* label : window->findChildren<Label*>()) {
            if (!label->caption().isEmpty())
                report(label, label->caption(), QFontMetrics(label->font()).horizontalAdvance(label->caption()),
                       label->width());
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    // Every one was measured: the main window's 3 buttons and 52 labels, the
    // result window's button and 2 labels (its preview starts empty), the
    // message window's 5 buttons and 26 labels.
    QCOMPARE(checked, 89);
}

QTEST_MAIN(TestCaptions)
#include "tst_captions.moc"
