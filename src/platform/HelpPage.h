#pragma once
// What the help window shows for a help file and a context number. The help file named by the program
// is shown when it exists and is a text or HTML file (the page then opens at the anchor named by the
// context number, when it has one); a missing file, a binary help file of another system, or one that
// cannot be read gives the program's own topic of that context instead (HelpTopics). The file is only
// read, never created.
#include <QString>

namespace tarvex {

struct HelpPage {
    QString title;
    QString content;
    bool html = true;
    QString anchor; // where a help file's page opens; empty for the built-in topics
    QString source; // the help file shown; empty for the built-in topics
};

// The largest help file that is shown.
constexpr qint64 kLargestHelpFile = 8 * 1024 * 1024;

HelpPage helpPageFor(const QString& helpFile, int context);

} // namespace tarvex
