/*
 * Installs a validator on a line edit that turns each line break into one blank and keeps the
 * cursor at the matching place.
 */
#include "controls/single_line.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QValidator>

namespace hw {

namespace {

class SingleLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        // CRLF is tried first, so the pair becomes one blank rather than two.
        static const QRegularExpression lineBreaks(QStringLiteral("\\r\\n|[\\r\\n\\x{2028}\\x{2029}]"));
        const qsizetype before = input.size();
        if (before == 0 || !input.contains(lineBreaks))
            return Acceptable;
        const QString head = input.left(pos);
        // Example: "ab\r\ncd" with pos 4 gives head "ab\r\n", which becomes "ab ", so pos becomes
        // 3.
        const qsizetype headLength = QString(head).replace(lineBreaks, QStringLiteral(" ")).size();
        input.replace(lineBreaks, QStringLiteral(" "));
        pos = int(headLength);
        return Acceptable;
    }
};

} // namespace

void keepToOneLine(QLineEdit* edit)
{
    edit->setValidator(new SingleLineValidator(edit));
}

} // namespace hw
