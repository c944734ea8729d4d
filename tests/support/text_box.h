#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QtGlobal>

namespace hw::test {

// Whether a one-line box shows its text from the first character: where its
// first characters stand, its picture is that of a box alike holding only
// them. The box loses the focus first, so that no cursor is painted.
inline bool showsBeginning(QLineEdit* box, int characters = 10)
{
    box->clearFocus();
    const QString start = box->text().left(characters);
    QLineEdit reference(box->parentWidget());
    reference.setFont(box->font());
    reference.setPalette(box->palette());
    reference.setGeometry(box->geometry());
    reference.setText(start);
    reference.setCursorPosition(0);

    const QImage shown = box->grab().toImage();
    const QImage expected = reference.grab().toImage();
    const int width = qMin(shown.width(), QFontMetrics(box->font()).horizontalAdvance(start));
    int ink = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return false;
            ink += shown.pixel(x, y) != shown.pixel(width - 1, shown.height() / 2) ? 1 : 0;
        }
    }
    return ink > 0;
}

} // namespace hw::test
