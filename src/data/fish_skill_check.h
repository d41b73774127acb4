#pragma once
// Skill numbers in the fish table that name no skill (a typo, a number from a newer
// table): each is logged with the file and the row and dropped, so the fish plays
// with the skills it does have.
#include <string>

struct FishDataConfig;

// Returns how many were dropped.
int DropUnknownSkills(FishDataConfig& table, const std::string& file);
