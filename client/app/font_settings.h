#pragma once
// Applies a character's font settings to the three global fonts.

// Sets the main font from its description (only its size when the description is
// not accepted), the small button font at button_font_size and the large one two
// sizes larger. Installed as the settings store's font hook.
void tesk_apply_font_settings(const char* font, int font_size, const char* button_font, int button_font_size);

// Tells the settings store what the global fonts are by default and installs the
// hook above. Call once the global fonts exist and before the settings are loaded.
void tesk_connect_fonts_to_settings();
