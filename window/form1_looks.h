#pragma once

class TForm1;

// Gives the window and its controls their captions, places, fonts, colours and input rules.
void LayOutForm1(TForm1& form);
