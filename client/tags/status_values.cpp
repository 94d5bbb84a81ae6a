#include "client/tags/status_values.h"

#include <cstdio>

void tesk_status_values::reset()
{
  for (int i = 0; i < health_count; i++)
    health[i] = (i % 2) ? 1 : -1;
  for (int i = 0; i < exp_count; i++)
    exp[i] = 0;
  enemy_health = no_enemy;
  set_enemy_name("(no enemy)");
  hpbar_shown = 0;
  exp_shown = 0;
  enemy_shown = 0;
}

void tesk_status_values::sort_exp_array()
{
  for (int i = 0; i < exp_count - 1; i++)
    for (int j = i + 1; j < exp_count; j++)
      if (exp[j] > exp[i]) {
        int t = exp[i];
        exp[i] = exp[j];
        exp[j] = t;
      }
}

void tesk_status_values::set_enemy_name(const char* name)
{
  snprintf(enemy_name, sizeof enemy_name, "%s", name ? name : "");
}
