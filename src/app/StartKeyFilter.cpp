#include "app/StartKeyFilter.h"

namespace tarvex {

QString useTabMessage()
{
    return QStringLiteral("Use TAB to move next\nOR\nShift TAB to move to previous");
}

int startBoxMaxLength(StartBox box, bool metric)
{
    switch (box) {
    case StartBox::Date: return 8;
    case StartBox::RaceNumber: return 2;
    case StartBox::Length: return metric ? 4 : 5;
    case StartBox::Prize: return 7;
    case StartBox::Acceptors: return 2;
    }
    return 0;
}

StartKeyOutcome filterStartKey(StartBox box, const QString& text, int code, bool metric)
{
    using Action = StartKeyOutcome::Action;

    // Backspace (and Ctrl+Backspace) empty the whole box; nothing else applies to them.
    if (code == KeyCode::Backspace || code == KeyCode::Delete)
        return {Action::Replace, QString(), QString()};

    // Only digits, ":" and (in some boxes) "-" get through.
    bool refused = false;
    QString message;
    const bool control = code < 45;
    const bool pointOrSlash = code == '.' || code == '/';
    const bool aboveColon = code > ':';
    bool dash = false;
    if (code == '-') {
        dash = box == StartBox::Date || (box == StartBox::Length && metric);
    }
    if (control || pointOrSlash || aboveColon || dash) {
        refused = true;
        if (box == StartBox::Date && code == KeyCode::Enter)
            message = useTabMessage();
    }

    // The date box puts the "_" separators in itself after the month and after the day.
    if (box == StartBox::Date) {
        const qsizetype held = text.trimmed().size();
        if (held == 2 || held == 5) {
            QString next = text + u'_';
            if (!refused)
                next += QChar(code);
            return {Action::Replace, next, message};
        }
    }

    if (refused)
        return {Action::Refuse, text, message};

    // A full box takes no more characters.
    if (text.size() >= startBoxMaxLength(box, metric))
        return {Action::Refuse, text, QString()};

    return {Action::Pass, text + QChar(code), QString()};
}

} // namespace tarvex
