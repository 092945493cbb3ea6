#pragma once
// One section of the table dump each. Every section builds its variants
// through the real classes on the headless field it is given (its enemy
// table emptied before each) and answers name -> fields.
#include <QJsonObject>

class HeadlessField;

QJsonObject DumpBehaviours(HeadlessField& field);
QJsonObject DumpGunners(HeadlessField& field);
QJsonObject DumpKinds(HeadlessField& field);
QJsonObject DumpLaunchers(HeadlessField& field);
QJsonObject DumpScenarios(HeadlessField& field);
QJsonObject DumpStages(HeadlessField& field);
