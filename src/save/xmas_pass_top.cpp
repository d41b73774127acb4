/*
 * Loads the pass's top values from their JSON file through ContentConfig.
 */
#include "save/xmas_pass_top.h"

#include "framework/readers/content_config.h"

const XmasPassTop& XmasPassTop::Get() { return ContentConfig<XmasPassTop>("xmas_pass.json"); }
