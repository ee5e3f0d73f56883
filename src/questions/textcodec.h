#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Pondera's files are Windows-1252 text with CR LF line ends. Files that a
// teacher saved from a modern editor as UTF-8 are read as UTF-8.
namespace textcodec {

// Decodes a whole question or test file. It is read as UTF-8 when
// - it begins with the UTF-8 byte-order mark and is valid UTF-8 throughout
//   (the mark is dropped), or
// - it is valid UTF-8 throughout and every character of that reading is one
//   Windows-1252 holds (what a modern editor makes of a Pondera file).
// Anything else is Windows-1252. Windows-1252 text is valid UTF-8 only by
// accident: a capital or "ß" followed by a symbol, such as "Groß" before a
// stored quote (character 165). Read as UTF-8 that gives a letter of another
// script (here N'Ko), which the second rule refuses; only pairs such as "Ã©",
// themselves the look of misread UTF-8, would pass as UTF-8.
QString decodeFile(const QByteArray &bytes);

QString fromCp1252(const QByteArray &bytes);

// Encodes text as Windows-1252; empty when some character has no place in it.
std::optional<QByteArray> toCp1252(const QString &text);

// True when every character of the text can be written in Windows-1252.
bool fitsCp1252(const QString &text);

// The first character of the text that Windows-1252 cannot hold, or a null QChar.
QChar firstUnwritable(const QString &text);

} // namespace textcodec
