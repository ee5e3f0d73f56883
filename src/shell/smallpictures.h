#pragma once

#include <QPixmap>
#include <QSize>

// The little pictures beside the text of the shared question windows, drawn
// by the program itself.
enum class SmallPicture {
    Warning,  // a yellow triangle with an exclamation mark
    Question, // a blue disc with a question mark
    Stop,     // a red octagon with a white bar: something is being left unfinished
    Save,     // a diskette
};

QPixmap drawSmallPicture(SmallPicture picture, QSize size);
