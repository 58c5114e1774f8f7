#pragma once
// A list (combo box) of the program's screens: Qt's own list in every way, its accessible interface
// included, except that its popup does not open while a modal screen blocks the list. The mouse and the
// keys cannot open it then; a screen reader's press could, and the popup would take the mouse and the
// keys from the modal screen.
#include <QComboBox>

namespace tarvex {

class ListBox : public QComboBox {
public:
    explicit ListBox(QWidget* parent = nullptr) : QComboBox(parent) {}

    void showPopup() override;
};

} // namespace tarvex
