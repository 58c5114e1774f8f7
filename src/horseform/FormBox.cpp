/*
 * Links each form box to the object name of its control, and a control index to its box. The three
 * functions share no state and none calls another; the enum is what they have in common. A new box
 * needs its own case in the name switch, and a new Textnumb or Combo box also needs an entry in
 * the lookup of its family.
 */
#include "horseform/FormBox.h"

namespace tarvex {

QString formBoxObjectName(FormBox box)
{
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a box added without a name.
    switch (box) {
    case FormBox::Textletter0: return QStringLiteral("Textletter_0");
    case FormBox::Textletter2: return QStringLiteral("Textletter_2");
    case FormBox::TextDate: return QStringLiteral("TextDate");
    case FormBox::Textnumb0: return QStringLiteral("Textnumb_0");
    case FormBox::Textnumb1: return QStringLiteral("Textnumb_1");
    case FormBox::Textnumb2: return QStringLiteral("Textnumb_2");
    case FormBox::Textnumb3: return QStringLiteral("Textnumb_3");
    case FormBox::Textnumb4: return QStringLiteral("Textnumb_4");
    case FormBox::Textnumb5: return QStringLiteral("Textnumb_5");
    case FormBox::Textnumb6: return QStringLiteral("Textnumb_6");
    case FormBox::Textnumb7: return QStringLiteral("Textnumb_7");
    case FormBox::Textnumb8: return QStringLiteral("Textnumb_8");
    case FormBox::Combo0: return QStringLiteral("Combo_0");
    case FormBox::Combo1: return QStringLiteral("Combo_1");
    case FormBox::Combo3: return QStringLiteral("Combo_3");
    case FormBox::Combo4: return QStringLiteral("Combo_4");
    case FormBox::Combo5: return QStringLiteral("Combo_5");
    case FormBox::Combo7: return QStringLiteral("Combo_7");
    case FormBox::Combo8: return QStringLiteral("Combo_8");
    case FormBox::Betcombo1: return QStringLiteral("betcombo_1");
    case FormBox::Betcombo3: return QStringLiteral("betcombo_3");
    case FormBox::Betcombo4: return QStringLiteral("betcombo_4");
    case FormBox::Racecombo3: return QStringLiteral("racecombo_3");
    case FormBox::Lasttrack: return QStringLiteral("Lasttrack");
    case FormBox::Trackbefore: return QStringLiteral("Trackbefore");
    case FormBox::Trackcond0: return QStringLiteral("Trackcond_0");
    case FormBox::Trackcond1: return QStringLiteral("Trackcond_1");
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer out of
    // range.
    return QString();
}

FormBox textnumbBox(int index)
{
    // The position in the array is the index, so the order must stay 0 to 8.
    static constexpr std::array<FormBox, 9> boxes = {
        FormBox::Textnumb0, FormBox::Textnumb1, FormBox::Textnumb2, FormBox::Textnumb3, FormBox::Textnumb4,
        FormBox::Textnumb5, FormBox::Textnumb6, FormBox::Textnumb7, FormBox::Textnumb8};
    // at() checks the range: 9 throws std::out_of_range, and so does -1, which the cast turns into
    // a huge unsigned value.
    return boxes.at(static_cast<std::size_t>(index));
}

FormBox comboBox(int index)
{
    switch (index) {
    case 0: return FormBox::Combo0;
    case 1: return FormBox::Combo1;
    case 3: return FormBox::Combo3;
    case 4: return FormBox::Combo4;
    case 5: return FormBox::Combo5;
    case 7: return FormBox::Combo7;
    // Takes 8 and also the gaps 2 and 6, so a wrong index yields a real box instead of an error.
    default: return FormBox::Combo8;
    }
}

} // namespace tarvex
