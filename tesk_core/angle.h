#pragma once
// Compass angle of a screen vector (y grows downwards): 0 east, 90 south; 0..359.
int tesk_calc_angle(int x, int y);
