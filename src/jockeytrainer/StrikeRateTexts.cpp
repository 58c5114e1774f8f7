/*
 * Works out a group's strike-rate texts from its counts and builds the lines that show a record's
 * chosen group. storeGroupTexts writes the texts into the record, and showGroupRate calls it
 * before reading them back, so showing a record also changes it. showKind sits on top and lets the
 * record's choice decide the heading and the group.
 */
#include "jockeytrainer/StrikeRateTexts.h"

#include "platform/TextNumber.h"
#include "results/StrikeRateTexts.h"

namespace tarvex {
namespace {

// The shown lines end in a bare carriage return, so code that splits them has to look for that and
// not for a line feed.
const QString kReturn = QStringLiteral("\r");

} // namespace

// Without runs there is no rate, and the empty result avoids a division by zero. 3 wins in 12 runs
// give a ratio of 0.25, so 25 percent.
std::optional<QString> strikePercentText(double count, double runs)
{
    if (runs == 0.0)
        return std::nullopt;
    // The ratio to 15 significant digits, then the percentage written out with its zero before the point.
    const double ratio = QString::number(count / runs, 'g', 15).toDouble();
    return cutAfterPoint(withZeroBeforePoint(decimalText(ratio * 100.0)), 2) + u'%';
}

// The average dividend of a win. The test on the wins comes first so that the division never has a
// zero below the line: dividends of 13.50 over 3 wins average 4.5.
QString perWinText(Currency dividends, Currency wins)
{
    if (wins.raw() <= 0)
        return QStringLiteral("$0");
    return u'$' + cutAfterPoint(decimalText(dividends.toDouble() / wins.toDouble()), 1);
}

QString kindHeading(std::int16_t kind)
{
    switch (kind) {
    case JTKind::Nothing: return QStringLiteral("No stats available:");
    case JTKind::Pair: return QStringLiteral("Jockey/Trainer combined stats");
    case JTKind::JockeyOnly: return QStringLiteral("Jockey stats w/out Trainer");
    case JTKind::TrainerOnly: return QStringLiteral("Trainer stats w/out Jockey");
    default: return QString();
    }
}

QString countWord(JTGroup group)
{
    return group == JTGroup::Jockey ? QStringLiteral("Rides:") : QStringLiteral("Starts:");
}

std::optional<JTGroup> shownGroup(std::int16_t kind)
{
    switch (kind) {
    case JTKind::Pair: return JTGroup::Combo;
    case JTKind::JockeyOnly: return JTGroup::Jockey;
    case JTKind::TrainerOnly: return JTGroup::Trainer;
    default: return std::nullopt;
    }
}

// A kind that shows no group has no colours either, so callers must be ready for an empty result.
std::optional<KindColours> kindColours(std::int16_t kind)
{
    switch (kind) {
    case JTKind::Pair: return KindColours{15, 0};
    case JTKind::JockeyOnly: return KindColours{9, 15};
    case JTKind::TrainerOnly: return KindColours{9, 14};
    default: return std::nullopt;
    }
}

void storeGroupTexts(JockeyTrainerRecord& record, JTGroup group)
{
    const StrikeGroup g = strikeGroup(record, group);
    // Each text is kept as its field stores it.
    g.perWin = perWinText(g.dividends, g.wins).left(JockeyTrainerRecord::PerWinWidth);
    const double runs = g.runs.toDouble();
    // With no wins the win text is left as it was, and the place text below follows the same rule.
    // A counting pass therefore clears the group first, or old percentages would stay beside new
    // counts. The $ per win text is rewritten each time.
    if (g.wins.raw() > 0)
        g.winPct = strikePercentText(g.wins.toDouble(), runs).value_or(QString()).left(JockeyTrainerRecord::PercentWidth);
    // Wins count as placings too: 2 wins and 3 places in 20 runs make 5 of 20, or 25 percent.
    const Currency placed = addCounts(g.wins, g.places);
    if (placed.raw() > 0)
        g.placePct = strikePercentText(placed.toDouble(), runs).value_or(QString()).left(JockeyTrainerRecord::PercentWidth);
}

QString showGroupRate(JockeyTrainerRecord& record, JTGroup group)
{
    storeGroupTexts(record, group);
    const StrikeGroup g = strikeGroup(record, group);
    QString lines = countWord(group) + countText(g.runs) + QStringLiteral(" Wins:") + countText(g.wins) +
                    QStringLiteral(" Places:") + countText(g.places) + kReturn;
    auto shown = [](const QString& stored) {
        const QString t = stored.trimmed();
        return t.isEmpty() ? QStringLiteral("-") : t;
    };
    // The count decides, not the stored text, which may be left from earlier when there are no
    // wins. Wins without any runs have an empty percentage and show as a dash.
    if (g.wins.raw() > 0)
        lines += QStringLiteral("Win ") + shown(g.winPct) + QStringLiteral(" (") + g.perWin.trimmed() + QStringLiteral(") ");
    else
        lines += QStringLiteral("Win 0%");
    if (addCounts(g.wins, g.places).raw() > 0)
        lines += QStringLiteral(" Place ") + shown(g.placePct);
    else
        lines += QStringLiteral(" Place 0%");
    return lines + kReturn;
}

// A choice outside 0 to 3 gives no text at all, while Nothing gives its heading alone.
std::optional<QString> showKind(JockeyTrainerRecord& record)
{
    if (record.Choice < JTKind::Nothing || record.Choice > JTKind::TrainerOnly)
        return std::nullopt;
    QString text = kindHeading(record.Choice) + kReturn;
    if (const auto group = shownGroup(record.Choice))
        text += showGroupRate(record, *group);
    return text;
}

} // namespace tarvex
