#include "message_composer/message_window.h"

#include "colors/colour_table.h"

namespace hw {

void MessageWindow::Command1_Click()
{
    // The key as the key box holds it now, beside whatever the command box holds.
    List1->addItem(Combo11->currentText());
    List2->addItem(ausgabe->text());
}

void MessageWindow::Command5_Click()
{
    // List2 stays visible underneath; hiding List1 uncovers it.
    List1->setVisible(List1->isHidden());
}

void MessageWindow::List1_Click()
{
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    info2->setTextFromStart(selected.isEmpty() ? QString() : selected.first()->text());

    // Plain digits whatever the locale: no grouping, sign or blank.
    const qlonglong clicks = time1->caption().toLongLong() + 1;
    time1->setCaption(QString::number(clicks));
}

void MessageWindow::Command3_Click()
{
    for (TextBox* text : Text)
        text->setTextFromStart(QString());
    Text11->setTextFromStart(QString());
    for (ComboBox* combo : Combo)
        combo->setEditText(NoColourPrompt);
    Combo11->setEditText(NoKeyPrompt);
}

void MessageWindow::Command4_Click()
{
    // "copy into file:" of this window has no action.
}

} // namespace hw
