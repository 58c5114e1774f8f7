#pragma once
// The program's own help text: one topic per help context number, shown in the help window when the
// application folder holds no help file that can be shown. Each screen registers the topics of its
// context numbers (the start screen's 201 and 202 are built in); a context without a topic gets a
// page that says so.
#include <QString>

namespace tarvex {

struct HelpTopic {
    int context = 0;
    QString title;
    QString html; // the body of the page (HTML)
};

// Adds or replaces the topic of a context number.
void registerHelpTopic(int context, const QString& title, const QString& html);
bool hasHelpTopic(int context);
// The topic of a context number, or the fallback page for a context without one.
HelpTopic helpTopic(int context);

} // namespace tarvex
