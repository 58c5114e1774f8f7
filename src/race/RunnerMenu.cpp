/*
 * Builds the captions and enabled flags of the runner menu from a status and a label text, and
 * finds the neighbouring slot for the run graph. forRunner starts from the captions it is handed
 * and replaces them by status, so the result depends on what the menu showed before. Nothing here
 * keeps state or changes a runner; the caller acts on undoesScratching to tell the two meanings of
 * the second item apart.
 */
#include "race/RunnerMenu.h"

#include "race/RaceCodes.h"

namespace tarvex {

std::array<QString, RunnerMenu::Items> RunnerMenu::designCaptions()
{
    return {QStringLiteral("&Edit/Update horse form and details"), QStringLiteral("&scratch from race"),
            QStringLiteral("Show &run graph"), QStringLiteral("Leave out of ratings (still running)")};
}

RunnerMenu RunnerMenu::forRunner(int status, const QString& label, const std::array<QString, Items>& current)
{
    const QString name = label.trimmed();
    RunnerMenu m;
    // The last three captions are replaced below for every status, the first only for the three
    // statuses that share the rating caption.
    m.captions = current;
    m.undoesScratching = status == EntryStatus::Scratched;
    const QString rate = QStringLiteral("&Rate this horse's (") + name + QStringLiteral(") Previous Form.");
    const QString scratch = QStringLiteral("&Scratch (") + name + QStringLiteral(") from race.");
    switch (status) {
    case EntryStatus::Rated:
    case EntryStatus::NotRated:
    case EntryStatus::JockeyNotRated:
        m.captions[0] = rate;
        m.captions[1] = scratch;
        m.enabled = {true, true, true, true};
        break;
    case EntryStatus::Scratched:
        m.captions[1] = QStringLiteral("&Undo scratching (") + name + QStringLiteral(").");
        m.enabled = {false, true, false, false};
        break;
    case EntryStatus::FirstStart:
        m.captions[1] = scratch;
        m.enabled = {false, true, false, false};
        break;
    default:
        // Any other status is enabled as a rated runner, but the first item keeps its caption.
        m.captions[1] = scratch;
        m.enabled = {true, true, true, true};
        break;
    }
    m.captions[2] = QStringLiteral("&Show this horse's (") + name + QStringLiteral(") time curve, averages and rating.");
    m.captions[3] = QStringLiteral("&Take (") + name + QStringLiteral(") out of calculations.");
    return m;
}

int RunnerMenu::offsetTwips(const QString& label)
{
    // A label of "7 Star " is trimmed to six characters and gives 720 twips.
    return 120 * static_cast<int>(label.trimmed().size());
}

int stepRunGraphSlot(const std::vector<EntryRecord>& entries, int from, int step)
{
    const int n = static_cast<int>(entries.size());
    int slot = from;
    for (int k = 0; k < n; ++k) {
        // Adding n before the second remainder keeps a backward step from going negative: with 8
        // slots, step -1 from slot 1 gives -1, then 7, then slot 8, and step 1 from slot 8 gives
        // 0, then slot 1. An empty field never gets here, so n is not 0.
        slot = ((slot - 1 + step) % n + n) % n + 1;
        const int status = entries[static_cast<std::size_t>(slot - 1)].Status;
        if (status != EntryStatus::Scratched && status != EntryStatus::FirstStart)
            return slot;
    }
    return from;
}

} // namespace tarvex
