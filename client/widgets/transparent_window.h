#pragma once
// A rectangle on a parent window with a shown flag: the base of the panels that place
// real child windows (button bars, the channel window) inside the area a layout gives them.

class wxWindow;

class tesk_transparent_window
{
public:
  explicit tesk_transparent_window(wxWindow* parent);
  virtual ~tesk_transparent_window() = default;
  tesk_transparent_window(const tesk_transparent_window&) = delete;
  tesk_transparent_window& operator=(const tesk_transparent_window&) = delete;

  virtual void show_handler(int shown) = 0;  // shows or hides the child windows
  virtual void resize() = 0;                 // moves the child windows into the rectangle
  virtual void change_theme() = 0;           // redraws the child windows in the current theme

  // Stores the rectangle exactly as given (zero or negative sizes too), then resize().
  void SetSize(int x, int y, int width, int height);
  // Stores the flag, then show_handler(shown).
  void Show(int shown);

  int GetX() const { return x; }
  int GetY() const { return y; }
  int GetWidth() const { return width; }
  int GetHeight() const { return height; }
  int IsShown() const { return shown; }
  wxWindow* GetParent() const { return parent; }

protected:
  int x;
  int y;
  int width;
  int height;
  int shown;
  wxWindow* parent;   // not owned
};
