#pragma once
// The windows around the picture are dark (black or the colour key): their captions,
// item texts and buttons are drawn light on dark so they can be read there.

class QWidget;

// Light text and dark buttons for a widget and the controls inside it; a control's own
// colours (a blue caption, a list's colours) stay.
void UseLightOnDark(QWidget* widget);
