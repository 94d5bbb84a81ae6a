#include "client/config_save_timer.h"

#include "client/rconfig.h"

void tesk_config_save_timer::Notify()
{
  save_system_config();
}
