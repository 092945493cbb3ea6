#pragma once
// The names of every asset file, as X-macro lists, so that the catalogue, the
// object modules and the generator that writes the files share one spelling.
// A picture's file is its name with ".png", a sound's its name with ".wav".

// Pictures drawn directly by their users (24).
#define SKR_DIRECT_PICTURES(X) \
  X(IconPict)                  \
  X(QuillmarshPict)            \
  X(TargetSystemPict)          \
  X(PanelPict)                 \
  X(LoadPict)                  \
  X(RepairPict)                \
  X(TitlePict)                 \
  X(CompletedPict)             \
  X(GiftInfoPict)              \
  X(ScorePanelPict)            \
  X(DigitPPict)                \
  X(DigitFPict)                \
  X(AreaMenuPict)              \
  X(AreaIndexPict)             \
  X(AreaClearPict)             \
  X(StoryPict)                 \
  X(Guide1Pict)                \
  X(Guide2Pict)                \
  X(AreaUpPict)                \
  X(KeyConfigPict)             \
  X(FadeMessagePict)           \
  X(DifficultyPict)            \
  X(LoadingPict)               \
  X(GoPict)

// Sprite sheets (61), in the order in which MakeObjPictures copies them.
// Each is copied into the module value named with "Picture" for "Pict".
#define SKR_SHEET_PICTURES(X) \
  X(ObjBasePict)              \
  X(ObjFighterPict)           \
  X(ObjGiftPict)              \
  X(ShieldPict)               \
  X(ObjBlockPict)             \
  X(ObjWheelPict)             \
  X(ObjMissilePict)           \
  X(ObjRayPict)               \
  X(ObjBigWheelPict)          \
  X(ObjCarrierPict)           \
  X(ObjWallPict)              \
  X(ObjTetraPict)             \
  X(ObjAreadispPict)          \
  X(ObjAxePict)               \
  X(ObjStealthPict)           \
  X(ObjMsgPict)               \
  X(ObjBigBoss1Pict)          \
  X(ObjBigBoss2Pict)          \
  X(ObjBigBoss3Pict)          \
  X(ObjHedgehogPict)          \
  X(ObjMinePict)              \
  X(ObjHammerPict)            \
  X(ObjFacePict)              \
  X(ObjVortexPict)            \
  X(ObjLightPict)             \
  X(ObjTigerPict)             \
  X(ObjBallPict)              \
  X(ObjFirePict)              \
  X(ObjHeavyPict)             \
  X(ObjTrianglePict)          \
  X(ObjZigzagPict)            \
  X(ObjEdgeWheelPict)         \
  X(ObjPentagonPict)          \
  X(ObjJawsPict)              \
  X(ObjThornPict)             \
  X(ObjBoltPict)              \
  X(ObjWavePict)              \
  X(ObjLeafPict)              \
  X(ObjRunnerPict)            \
  X(ObjCrossPict)             \
  X(ObjCrasherPict)           \
  X(ObjSharpPict)             \
  X(ObjHarfPict)              \
  X(ObjTridentPict)           \
  X(ObjPulserPict)            \
  X(ObjPulseFieldPict)        \
  X(ObjArcherPict)            \
  X(ObjNeedlePict)            \
  X(ObjSuperBossPict)         \
  X(ObjSuperShieldPict)       \
  X(ObjSuperMinionPict)       \
  X(ObjSuperStealthPict)      \
  X(ObjSuperBossOvPict)       \
  X(ObjCheckPointPict)        \
  X(Explosion16Pict)          \
  X(Explosion32Pict)          \
  X(Explosion48Pict)          \
  X(Explosion64Pict)          \
  X(ExplosionWallPict)        \
  X(ExplosionFighterPict)     \
  X(Explosion16gPict)

#define SKR_PICTURES(X)  \
  SKR_DIRECT_PICTURES(X) \
  SKR_SHEET_PICTURES(X)

// Sounds used directly by their users (6).
#define SKR_DIRECT_SOUNDS(X) \
  X(BeepSnd)                 \
  X(FinalStageSnd)           \
  X(NextStageSnd)            \
  X(SelectSnd)               \
  X(SilenceSnd)              \
  X(SoundVolSnd)

// Sounds of the game objects (26), in the order in which MakeGameSounds sets
// them. Each is kept in the module value named with "Sound" for "Snd".
#define SKR_MODULE_SOUNDS(X) \
  X(OpeningSnd)              \
  X(KnockSnd)                \
  X(BeamSnd)                 \
  X(RepairSnd)               \
  X(AlartSnd)                \
  X(ShellSnd)                \
  X(BaseInSnd)               \
  X(BaseOutSnd)              \
  X(BaseCatchSnd)            \
  X(AutoDockingSnd)          \
  X(TractorSnd)              \
  X(ObjBigBossSnd)           \
  X(ObjHedgehogSnd)          \
  X(ObjMineSnd)              \
  X(ObjJawsSnd)              \
  X(ObjThornSnd)             \
  X(ObjPulserSnd)            \
  X(ObjArcherSnd)            \
  X(GiftPickupSnd)           \
  X(ExplodeSnd)              \
  X(ExplodeMiniSnd)          \
  X(ExplodeLongSnd)          \
  X(ExplodeBossSnd)          \
  X(GameEndSnd)              \
  X(GameOverSnd)             \
  X(GameClearSnd)

// All 32 sounds in alphabetical order, the order of their exit-time release.
#define SKR_SOUNDS(X) \
  X(AlartSnd)         \
  X(AutoDockingSnd)   \
  X(BaseCatchSnd)     \
  X(BaseInSnd)        \
  X(BaseOutSnd)       \
  X(BeamSnd)          \
  X(BeepSnd)          \
  X(ExplodeBossSnd)   \
  X(ExplodeLongSnd)   \
  X(ExplodeMiniSnd)   \
  X(ExplodeSnd)       \
  X(FinalStageSnd)    \
  X(GameClearSnd)     \
  X(GameEndSnd)       \
  X(GameOverSnd)      \
  X(GiftPickupSnd)    \
  X(KnockSnd)         \
  X(NextStageSnd)     \
  X(ObjArcherSnd)     \
  X(ObjBigBossSnd)    \
  X(ObjHedgehogSnd)   \
  X(ObjJawsSnd)       \
  X(ObjMineSnd)       \
  X(ObjPulserSnd)     \
  X(ObjThornSnd)      \
  X(OpeningSnd)       \
  X(RepairSnd)        \
  X(SelectSnd)        \
  X(ShellSnd)         \
  X(SilenceSnd)       \
  X(SoundVolSnd)      \
  X(TractorSnd)
