#include "results/StrikeRateCells.h"

#include <cmath>

namespace tarvex {

QString decimalText15(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    if (value == 0)
        return QStringLiteral("0");
    // The 15 significant digits and the exponent of the first one, from the scientific writing
    // "-d.dddddddddddddde+XX"; the point is then placed by the exponent.
    const QString scientific = QString::number(std::fabs(value), 'e', 14);
    const qsizetype e = scientific.indexOf(u'e');
    const QString digits = scientific.left(1) + scientific.mid(2, e - 2);
    const int exponent = scientific.mid(e + 1).toInt();

    QString whole;
    QString fraction;
    if (exponent < 0) {
        fraction = QString(-exponent - 1, u'0') + digits;
    } else if (exponent + 1 >= digits.size()) {
        whole = digits + QString(exponent + 1 - digits.size(), u'0');
    } else {
        whole = digits.left(exponent + 1);
        fraction = digits.mid(exponent + 1);
    }
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    QString text = value < 0 ? QStringLiteral("-") : QString();
    text += whole;
    if (!fraction.isEmpty())
        text += u'.' + fraction;
    return text;
}

QString percentText(double value)
{
    const QString text = decimalText15(value);
    const qsizetype point = text.indexOf(u'.');
    QString whole = point < 0 ? text : text.left(point);
    if (whole.isEmpty() || whole == QStringLiteral("-"))
        whole = QStringLiteral("0");
    return whole + u'%';
}

QString amountText(double value)
{
    const QString text = decimalText15(value);
    const qsizetype point = text.indexOf(u'.');
    return u'$' + (point < 0 ? text : text.left(point + 3));
}

namespace {

QString countCell(Currency count)
{
    return count.raw() == 0 ? kNoFigure : QString::number(count.wholePart());
}

} // namespace

StrikeRateCells strikeRateCells(Currency firsts, Currency seconds, Currency thirds, Currency others,
                                Currency winDividends, Currency placeDividends)
{
    const Currency places = firsts + seconds + thirds;
    const Currency total = places + others;
    const Currency zero;
    StrikeRateCells cells;
    cells[0] = countCell(firsts);
    cells[1] = countCell(seconds);
    cells[2] = countCell(thirds);
    cells[3] = countCell(others);
    cells[4] = total <= zero ? kNoFigure : QString::number(total.wholePart());
    cells[5] = total <= zero || firsts <= zero ? kNoFigure
                                               : percentText(firsts.toDouble() / total.toDouble() * 100.0);
    cells[6] = total <= zero || places == zero ? kNoFigure
                                               : percentText(places.toDouble() / total.toDouble() * 100.0);
    cells[7] = winDividends <= zero || firsts <= zero ? kNoFigure : amountText(winDividends.toDouble() / firsts.toDouble());
    if (placeDividends <= zero || places <= zero) {
        cells[8] = kNoFigure;
    } else {
        const double average = placeDividends.toDouble() / places.toDouble();
        cells[8] = average < 1.0 ? QStringLiteral("$1.1") : amountText(average);
    }
    return cells;
}

Currency roundedWinFraction(Currency firsts, Currency total)
{
    if (total.raw() <= 0 || firsts.raw() <= 0)
        return {};
    const double fraction = firsts.toDouble() / total.toDouble();
    const double scaled = fraction * static_cast<double>(Currency::Scale);
    double rounded = std::nearbyint(scaled); // to nearest, a half to the even neighbour
    // The product may land on a half that the quotient itself is not: the exact error of the product
    // then says on which side of the half the quotient lies.
    if (std::fabs(scaled - std::trunc(scaled)) == 0.5) {
        const double error = std::fma(fraction, static_cast<double>(Currency::Scale), -scaled);
        if (error > 0)
            rounded = std::floor(scaled) + 1.0;
        else if (error < 0)
            rounded = std::floor(scaled);
    }
    return Currency::fromRaw(static_cast<std::int64_t>(rounded));
}

QString top6StrikeRateLine(Currency top6strikerate)
{
    // 100 times the sum is exact in ten-thousandths; its whole part is the raw count over 100.
    const std::int64_t figure = top6strikerate.raw() > 0 ? top6strikerate.raw() / 100 : 0;
    return QStringLiteral(" The strike rate for the winner being in the top 6 is ") + QString::number(figure) +
           QStringLiteral(" %.");
}

} // namespace tarvex
