#pragma once
// The channels of the chat window without any window: names cut to fit, kept in
// byte order, the current channel and page, the divert channel, the combined
// "(all)" channel, and which tabs show unread text. The window mirrors this.

#include <memory>
#include <vector>

// One chat channel.
struct tesk_channel_entry
{
  static constexpr int name_capacity = 40;   // bytes, NUL included

  char name[name_capacity] = "";
  int id = 0;          // stable while the channel lives; the window keys its widgets by it
  int page = 0;        // 0 or 1
  int notify = 0;      // unread text
  int combined = 0;    // the "(all)" channel
};

// A tab's look: active, unread, or plain.
enum tesk_channel_tab_look
{
  TESK_CHANNEL_TAB_ACTIVE = 0,
  TESK_CHANNEL_TAB_UNREAD = 1,
  TESK_CHANNEL_TAB_PLAIN = 2,
};

class tesk_channel_list
{
public:
  static constexpr int name_max = tesk_channel_entry::name_capacity - 1;
  static constexpr int max_channels = 64;            // beyond this, text for a new name goes to "(all)" only
  static constexpr const char* all_name = "(all)";

  // The channel of that name (cut to name_max), made on the current page if new.
  // Null for a null name or when max_channels exist (logged). *created says which.
  tesk_channel_entry* find_or_create(const char* name, int combined, int* created);
  // The channel of exactly that name, or null.
  tesk_channel_entry* find(const char* name) const;

  // "chdiv": "(all)" first, then the named channel; 1 when a channel was set.
  int set_divert(const char* name);
  // "chudiv": 0 (logged) when no diversion was on.
  int clear_divert();
  // Where a run of diverted text goes: the divert channel (null when it could not
  // be made) and "(all)", each marked unread unless current. 0 outside a diversion
  // (logged; the text is dropped).
  int route(tesk_channel_entry** divert, tesk_channel_entry** all);

  // Makes the first channel of the page current unless the current one lies on it.
  void settle_current();
  // The named channel becomes current and is read; 0 if there is none.
  int switch_to(const char* name);
  // The other page; the channels current on each page are remembered.
  void flip_page();
  // Moves a channel to the other page.
  void toggle_page(tesk_channel_entry* entry);
  // Every channel gone; the page stays.
  void clear();

  int count_on_page(int page) const;
  int look(const tesk_channel_entry* entry) const;   // a tesk_channel_tab_look
  const std::vector<std::unique_ptr<tesk_channel_entry>>& entries() const { return entries_; }
  tesk_channel_entry* current() const { return current_; }
  tesk_channel_entry* divert() const { return divert_; }
  tesk_channel_entry* all() const { return all_; }
  int page() const { return page_; }
  int diverting() const { return diverting_; }

private:
  tesk_channel_entry* first_on_page(int page) const;

  std::vector<std::unique_ptr<tesk_channel_entry>> entries_;   // ascending byte order
  tesk_channel_entry* current_ = nullptr;
  tesk_channel_entry* other_page_current_ = nullptr;
  tesk_channel_entry* divert_ = nullptr;
  tesk_channel_entry* all_ = nullptr;
  int diverting_ = 0;   // between "chdiv" and "chudiv"
  int page_ = 0;
  int next_id_ = 1;
};

// Where the parts of the chat window go inside its rectangle, from the size of
// the measure text "123456789012345678" in the large button font.
struct tesk_channel_geometry
{
  int tab_width = 1;
  int tab_height = 1;
  int paging_x = 0, paging_y = 0, paging_side = 1;
  int display_x = 0, display_y = 0, display_width = 1, display_height = 1;

  int tab_x(int x, int i) const { return x + 1 + i * (tab_width + 2); }
};

// tabs: channels on the current page (0 counts as 1). Sizes below 1 become 1.
tesk_channel_geometry tesk_channel_layout(int x, int y, int width, int height, int measure_width,
                                          int measure_height, int tabs);
