#pragma once
// Windows-1252 text, one byte a character, as stored in every record file and text file of the program.
#include <QByteArray>
#include <QString>

namespace tarvex {

QByteArray toCp1252(const QString& text);   // a character outside the code page becomes "?"
QString fromCp1252(const QByteArray& bytes);

} // namespace tarvex
