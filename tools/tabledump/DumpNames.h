#pragma once
// How the dump writes an object's class and an enemy's option.
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <string>
#include <typeinfo>
#include <variant>

#include "engine/GameOption.h"
#include "engine/TypeName.h"

// The object's class name, or null for none.
QJsonValue NameOf(const auto* object) {
  if (object == nullptr) return QJsonValue();
  return QString::fromStdString(TypeName(typeid(*object)));
}

// {"int": n}, {"text": "..."} or null for no option.
inline QJsonValue OptionOf(const GameOption& option) {
  if (const int* n = std::get_if<int>(&option)) return QJsonObject{{"int", *n}};
  if (const std::string* text = std::get_if<std::string>(&option)) {
    return QJsonObject{{"text", QString::fromStdString(*text)}};
  }
  return QJsonValue();
}
