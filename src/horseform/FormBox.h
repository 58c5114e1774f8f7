#pragma once
// The entry boxes of the horse form editor, by the control names of the screen, and the values the
// screen's boxes hold at one moment (what the entry rules and the Save checks read and write).
#include <QString>
#include <array>

namespace tarvex {

enum class FormBox {
    Textletter0, // horse's name
    Textletter2, // note
    TextDate,    // date of the last start
    Textnumb0,   // position in the start before
    Textnumb1,   // total income
    Textnumb2,   // lengths lost in the start before
    Textnumb3,   // number of starts
    Textnumb4,   // wins and places
    Textnumb5,   // winner's time of the last start
    Textnumb6,   // winner's time of the start before
    Textnumb7,   // position in the last start
    Textnumb8,   // lengths lost in the last start
    Combo0,      // length of the start before
    Combo1,      // weight of the start before
    Combo3,      // length of the last start
    Combo4,      // gender
    Combo5,      // weight of the last start
    Combo7,      // prize money of the last start
    Combo8,      // prize money of the start before
    Betcombo1,   // weight this race
    Betcombo3,   // barrier
    Betcombo4,   // jockey/trainer rating (a drop-down list)
    Racecombo3,  // TAB number
    Lasttrack,   // track of the last start
    Trackbefore, // track of the start before
    Trackcond0,  // track condition of the last start (a drop-down list)
    Trackcond1,  // track condition of the start before (a drop-down list)
};

constexpr int kFormBoxCount = static_cast<int>(FormBox::Trackcond1) + 1;

// The control's object name on the screen ("Textnumb_5", "betcombo_1", "TextDate").
QString formBoxObjectName(FormBox box);

// The Textnumb box of an index 0..8; the Combo box of an index 0, 1, 3, 4, 5, 7 or 8 (Combo 8 for any
// other index).
FormBox textnumbBox(int index);
FormBox comboBox(int index);

// The texts of the boxes, the selections of the drop-down lists and what else the Save checks read.
struct FormValues {
    std::array<QString, kFormBoxCount> texts;
    int jockeyRating = -1;        // selected index of betcombo(4), -1 none
    int conditionLast = -1;       // selected index of Trackcond(0), -1 none
    int conditionBeforeLast = -1; // selected index of Trackcond(1), -1 none
    bool lasttrackShown = false;
    bool trackbeforeShown = false;
    QString jockeyCaption;        // caption of the Jockey label
    QString trainerCaption;       // caption of the Trainer label

    QString& text(FormBox box) { return texts[static_cast<std::size_t>(box)]; }
    const QString& text(FormBox box) const { return texts[static_cast<std::size_t>(box)]; }
};

} // namespace tarvex
