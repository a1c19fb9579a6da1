// The inactivity film: the hub's inactivity timer shows mascot clips of the
// program folder ("quorell1.avi" to "quorell18.avi"), one after another at
// random, until a key is pressed or the mouse moves, and logs the idle
// period ("Inatividade").
#pragma once

// Plays one clip in the film window `MktFilme` (a plain routine: the
// inactivity timer calls it before showing the window, the window at the
// end of each clip).
void TocarFilmeMascote();
// The inactivity timer's film: the window created, the idle period's start
// taken, the first clip, the window shown modally.
void MostrarFilmeInatividade();
