/*
 * Turns tally figures into text. tallyCells builds the nine cells of a row from its counts and
 * dividend sums through the small formatting functions, and searchCriteriaLine joins the labels of
 * the chosen criteria. Quotients are cut as text, not rounded, so 2 wins in 3 read "66%".
 */
#include "results/StrikeRateTexts.h"

#include "platform/TextNumber.h"

namespace tarvex {

QString countText(Currency count)
{
    return QString::number(count.wholePart());
}

QString percentText(double percentage)
{
    const QString text = decimalText(percentage);
    const qsizetype point = text.indexOf(u'.');
    QString whole = point < 0 ? text : text.left(point);
    // A text that starts at its point, such as ".5", leaves nothing before it, and "-.5" leaves
    // only the sign; both become 0.
    if (whole.isEmpty() || whole == QStringLiteral("-"))
        whole = QStringLiteral("0");
    return whole + u'%';
}

QString amountText(double value)
{
    return u'$' + cutAfterPoint(decimalText(value), 2);
}

QString placeAmountText(double value)
{
    return value < 1.0 ? QStringLiteral("$1.1") : amountText(value);
}

TallyCells tallyCells(const TallyRow& row, const QString& dash)
{
    const Currency zero;
    const Currency total = row.total();
    const Currency places = row.places();
    const auto count = [&](Currency c) { return c == zero ? dash : countText(c); };
    TallyCells cells;
    cells[0] = count(row.Firsts);
    cells[1] = count(row.Seconds);
    cells[2] = count(row.Thirds);
    cells[3] = count(row.Others);
    cells[4] = total > zero ? countText(total) : dash;
    // The total is tested before it divides, so a row without results shows the dash and no
    // quotient is formed.
    cells[5] = total > zero && row.Firsts > zero ? percentText(row.Firsts.toDouble() / total.toDouble() * 100.0) : dash;
    cells[6] = total > zero && places != zero ? percentText(places.toDouble() / total.toDouble() * 100.0) : dash;
    cells[7] = row.WinDividends > zero && row.Firsts > zero ? amountText(row.WinDividends.toDouble() / row.Firsts.toDouble())
                                                             : dash;
    cells[8] = row.PlaceDividends > zero && places > zero
        ? placeAmountText(row.PlaceDividends.toDouble() / places.toDouble())
        : dash;
    return cells;
}

QString searchCriteriaLine(const TallyRow& row, const CriteriaFlags& chosen)
{
    QString line = QStringLiteral("Search results for: ");
    for (int k : kCriteriaWritingOrder) {
        if (!chosen.at(static_cast<std::size_t>(k - 1)))
            continue;
        // The separator goes before a label, so when the # number is not chosen the list itself
        // begins with "_".
        if (k != Criterion::Hash)
            line += u'_';
        line += row.label(k).trimmed();
    }
    return line;
}

} // namespace tarvex
