#pragma once
// Private to the view loader: reads <Styles> of named text styles.
//   <Style name="heading" base="body" font="heading" size="64" color="#ffffff"
//          outline="6" outlineColor="#14213d" align="center" valign="middle"
//          lineSpacing="1" wrap="false" rich="true" shrink="true"/>
#include "engine/ui/xml/library_data.h"

#include <string>
#include <vector>

namespace engine {

void ReadStyles(const XmlFile& file, pugi::xml_node root, std::map<std::string, StyleDef>& styles,
                std::vector<std::string>& errors);

}  // namespace engine
