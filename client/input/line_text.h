#pragma once
// The editable text a tesk_line_edit drives: in the client the toolkit's text
// control (tesk_line_control), which does the typing, input methods and
// the mouse itself. Text is wide, one wchar_t per character; positions count
// characters from 0 to length().

#include <string>

class tesk_line_text
{
public:
  virtual ~tesk_line_text() = default;

  virtual std::wstring value() const = 0;                   // the whole text
  virtual int length() const = 0;                           // characters in value()
  virtual int insertion_point() const = 0;                  // the cursor
  virtual void set_insertion_point(int position) = 0;       // drops the selection
  // The selected range [*from, *to); both are the cursor when nothing is selected.
  virtual void get_selection(int* from, int* to) const = 0;
  virtual void select(int from, int to) = 0;                // the cursor ends at to
  // Writes text at the cursor, replacing the selection; the cursor ends after it.
  virtual void write(const std::wstring& text) = 0;
  virtual void clear() = 0;                                 // empty, no selection
  // Hidden input: nothing shown, read out, selected, copied or exported; 0 shows again.
  virtual void set_hidden(int hidden) = 0;
};
