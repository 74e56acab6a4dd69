#pragma once
// The parameters of the coming dream, drawn from engine::random().

// Chooses dreamHairballNum and dreamImageIndex: more opened stories give a chance of a richer
// tier (0: 5-7 hairballs, pictures 0, 3, 6, 9; 1: 10-12, pictures 1, 4, 7, 10; 2: 15-18,
// pictures 2, 5, 8, 11).
void setDreamParam();

// The wait before the first dream of a new record: 60 s plus up to 60 s more.
float drawFirstDreamAppearTime();
