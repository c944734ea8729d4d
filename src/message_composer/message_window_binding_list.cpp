#include "message_composer/message_window.h"

#include "colors/colour_table.h"

namespace hw {

void MessageWindow::addToListClicked()
{
    // The key as the key box holds it now, beside whatever the command box holds.
    m_keys->addItem(m_keyBox->currentText());
    m_bindings->addItem(m_bindCommand->text());
}

void MessageWindow::switchClicked()
{
    // The bindings stay visible underneath; hiding the keys uncovers them.
    m_keys->setVisible(m_keys->isHidden());
}

void MessageWindow::keyPicked()
{
    const QList<QListWidgetItem*> selected = m_keys->selectedItems();
    m_pickedKey->setTextFromStart(selected.isEmpty() ? QString() : selected.first()->text());

    // Plain digits whatever the locale: no grouping, sign or blank.
    const qlonglong clicks = m_pickCount->caption().toLongLong() + 1;
    m_pickCount->setCaption(QString::number(clicks));
}

void MessageWindow::resetClicked()
{
    for (TextBox* text : m_partBoxes)
        text->setTextFromStart(QString());
    m_path->setTextFromStart(QString());
    for (ComboBox* combo : m_colourLists)
        combo->setEditText(NoColourPrompt);
    m_keyBox->setEditText(NoKeyPrompt);
}

void MessageWindow::copyIntoFileClicked()
{
    // "copy into file:" of this window has no action.
}

} // namespace hw
