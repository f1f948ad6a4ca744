#ifndef BUTTONROW_H
#define BUTTONROW_H

class QScrollArea;
class QWidget;

namespace formkit {

// Keeps a test form's button row (its child frame "frame" with Start, Stop,
// Apply, Reset and the like) in view at any height the form gets: the rest of
// the form moves into a frameless scroll area above the row, which scrolls
// when the form is shorter than its content. The order of the parts and
// their layout stay as the form built them. A form without a button row
// scrolls as a whole. Call once, after the form is built; returns the area.
QScrollArea* keepButtonsInView(QWidget* form);

} // namespace formkit

#endif // BUTTONROW_H
