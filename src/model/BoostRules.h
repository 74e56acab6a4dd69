#pragma once
// The boost: started from the heads-up layer's button, it runs for GameData::kBoostTime seconds
// of play (the scene's timer counts them and keeps the count across the app going away) and
// multiplies production while rules.isBoost is set.

// Starts the boost with none of it run and takes down the boost offer. Returns false, changing
// nothing, while a boost is running.
bool startBoost();
// Ends a running boost once `elapsed` seconds of it have run.
void endBoostWhenRunOut(double elapsed);
