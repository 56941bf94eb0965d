#pragma once
#include <QString>
#include <string>
#include <string_view>

// File names are bytes; texts on screen are Unicode. A name is shown by
// decoding it as UTF-8, with every byte that is not part of a valid sequence
// shown as its Latin-1 character, so that no name becomes unreadable.
QString ToDisplay(std::string_view bytes);

// A text typed or shown in a control, as UTF-8 bytes.
std::string FromDisplay(const QString& text);
