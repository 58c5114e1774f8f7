#include "jockeytrainer/StrikeRateTexts.h"

#include "rating/PrintNumber.h"

#include <algorithm>
#include <cmath>

namespace tarvex {
namespace {

const QString kReturn = QStringLiteral("\r");

// A double in plain decimal notation (no exponent) with up to 15 significant digits, "." as the point.
QString plainDecimal(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    const double rounded = QString::number(value, 'g', 15).toDouble();
    if (rounded == 0.0)
        return QStringLiteral("0");
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(rounded))));
    const int decimals = std::clamp(14 - exponent, 0, 40);
    QString text = QString::number(rounded, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

// The text cut after `decimals` digits behind its point (no rounding).
QString cutAfter(const QString& text, int decimals)
{
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return text;
    return text.left(point + 1 + decimals);
}

} // namespace

std::optional<QString> percentText(double count, double runs)
{
    if (runs == 0.0)
        return std::nullopt;
    const double ratio = QString::number(count / runs, 'g', 15).toDouble();
    return cutAfter(plainDecimal(ratio * 100.0), 2) + u'%';
}

QString perWinText(Currency dividends, Currency wins)
{
    if (wins.raw() <= 0)
        return QStringLiteral("$0");
    QString text = cutAfter(plainDecimal(dividends.toDouble() / wins.toDouble()), 1);
    if (text.startsWith(QStringLiteral("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QStringLiteral("-0.")))
        text.remove(1, 1);
    return u'$' + text;
}

QString countText(Currency count) { return printNumber(count); }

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
    if (g.wins.raw() > 0)
        g.winPct = percentText(g.wins.toDouble(), runs).value_or(QString()).left(JockeyTrainerRecord::PercentWidth);
    const Currency placed = addCounts(g.wins, g.places);
    if (placed.raw() > 0)
        g.placePct = percentText(placed.toDouble(), runs).value_or(QString()).left(JockeyTrainerRecord::PercentWidth);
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
