// The baselines of the start-up benchmark, each ended by FirstFrameWatch
// after its first frame:
//   bare  a bare 608 x 426 window
//   text  the same window with the program's application set-up, drawing one
//         line in each face the main window shows at its start: the
//         monospaced face and the sans face at 8.25 pt (from the program's
//         own font helpers) and the application's default font
#include "first_frame.h"

#include "app/application.h"
#include "controls/fonts.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

class TextWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QFont faces[] = {hw::fonts::lucidaConsole(8.25), hw::fonts::microsoftSansSerif(8.25), font()};
        int top = 8;
        for (const QFont& face : faces) {
            painter.setFont(face);
            painter.drawText(QRect(8, top, width() - 16, 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                             QStringLiteral("01 red - select a color - part1 create name"));
            top += 40;
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    const bool text = argc == 2 && std::strcmp(argv[1], "text") == 0;
    if (argc != 2 || (!text && std::strcmp(argv[1], "bare") != 0)) {
        std::fprintf(stderr, "usage: baseline_window bare|text\n");
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    FirstFrameWatch::install();
    if (text)
        hw::setupApplication();
    std::unique_ptr<QWidget> window(text ? new TextWindow : new QWidget);
    window->setFixedSize(608, 426);
    window->show();
    return app.exec();
}
