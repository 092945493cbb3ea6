#pragma once
#include <string>
#include <typeinfo>

// The readable class name of a type, for messages that name a stage or a
// kind ("GameStg2001", not its mangled form).
std::string TypeName(const std::type_info& type);
