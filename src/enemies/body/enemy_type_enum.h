/*
 * Turns one list of names into string constants, so that code can refer to a kind of enemy without
 * typing its key as a literal.
 */
#pragma once

// clang-format off
#define ENEMY_KINDS(X) \
  X(SimpleEnemy) X(LavaFog) X(Slime) X(BoostInsect) X(ChomperSeed) X(Spider_Nomal) X(SpiderSpawnSon) X(Slime_B) \
  X(Slime_B_2) X(Slime_B_3) X(BigMouthInsect) X(ChomperChild) X(SpiderSpinSingle) X(SpriteGrass) \
  X(ScreamGrass_mature_move) X(PredationGrass) X(ChomperAdult) X(SpiderSpawn) X(PredationGrass_move) X(MagicBook_1) \
  X(ShiShiGui_1) X(Sphinx) X(Nighthowler) X(Nighthowler_2mouth) X(Dog) X(DogFire) X(ShiShiGui_2) X(ShiShiGui_3) \
  X(MagicBook_2) X(Sealpot) X(BiohazardMan) X(SiFenKeSi_2) X(Sphinx_nohead) X(Nighthowler_jump) X(MagicBook_3) \
  X(Nightbane_stonestatue) X(Wardenry) X(Goblin) X(GoblinEye) X(GoblinDefender) X(Wrom) X(Wrom_group) X(Snakeman) \
  X(Diver) X(GoblinWizard) X(GoblinBoost) X(Wrom_earthquake) X(Snakeman_flame) X(Mouth_death) X(Diver_lightning) \
  X(Eye_death) X(Eye_firewall) X(DaDaoGeBuLin) X(Wrom_macrophage) X(Snakeman_big) X(Diver_magician) X(BossHastur) \
  X(BossDeath) X(BossNodens) X(BossMagicBook) X(ThornBall) X(TutorialGoblin) X(TutorialSlime)
// clang-format on

/// The kinds of enemy, which are the keys of the enemy table.
namespace enemies::EnemyTypeEnum {

#define ENEMY_KIND_CONSTANT(name) inline constexpr char name[] = #name;
// Each name becomes a character array holding its own spelling: Slime gives EnemyTypeEnum::Slime
// with the text "Slime". Changing a spelling in the list therefore changes the key as well, and it
// has to match the enemy table. A new kind needs only another X entry.
ENEMY_KINDS(ENEMY_KIND_CONSTANT)
#undef ENEMY_KIND_CONSTANT

}  // namespace enemies::EnemyTypeEnum
