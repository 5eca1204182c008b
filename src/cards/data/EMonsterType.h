#pragma once

#include "engine/core/Enum.h"

namespace foil
{

// The creatures, numbered in one band for each family. Negative ones are special cards, and the names in capitals only
// mark the bands. Saves hold these numbers; the names that the player reads are in the card table.
FOIL_ENUM(EMonsterType, START_WORKCATS = -3000, START_FANTASYRPG = -2000, START_MECHA = -1000, EarlyPlayer = -1, None,
          // The base creatures.
          PiggyA, PiggyB, PiggyC, PiggyD, FoxA, FoxB, FoxC, FoxD, GolemA, GolemB, GolemC, GolemD, TreeA, TreeB, TreeC,
          TreeD, StarfishA, StarfishB, StarfishC, StarfishD, ShellyA, ShellyB, ShellyC, ShellyD, BugA, BugB, BugC, BugD,
          BatA, BatB, BatC, BatD, Skull, Beetle, Bear, Jellyfish, Wisp, MummyMan, FlowerA, FlowerB, FlowerC, FlowerD,
          WeirdBirdA, FireSpirit, Angez, Mosquito, HydraA, HydraB, HydraC, HydraD, DragonFire, DragonEarth, DragonWater,
          DragonThunder, Turtle, FireWolfA, FireWolfB, FireWolfC, FireWolfD, FishA, FishB, FishC, FishD, HalloweenA,
          HalloweenB, HalloweenC, HalloweenD, TronA, TronB, TronC, TronD, LobsterA, LobsterB, LobsterC, LobsterD,
          FireBirdA, FireBirdB, FireBirdC, SerpentA, SerpentB, SerpentC, CloudA, CloudB, CloudC, EmeraldA, EmeraldB,
          EmeraldC, CrystalBeast, ElecDragon, CrabA, CrabB, FireUmbrellaDragon, LanternBeast, SeedBugA, SeedBugB,
          SeedBugC, NinjaBirdA, NinjaBirdB, NinjaBirdC, NinjaBirdD, NinjaCrowC, NinjaCrowD, MuffinTreeA, MuffinTreeB,
          MuffinTreeC, SharkFishA, SharkFishB, SharkFishC, FireGeckoA, FireGeckoB, EarthDino, SlimeA, SlimeB, SlimeC,
          SlimeD, SeahorseA, SeahorseB, SeahorseC, SeahorseD, FireChickenA, FireChickenB, MAX,
          // Mecha.
          Alpha = 1000, Beta, Gamma, Ronin, Bumblebee, Orca, Garuda, Viper, Blitz, Cylops, Kabuto, Minotaur, Spectre,
          Wolf, Bolt, Hawk, Cyber, Space, Hangar, Arena, UndergroundDark, UndergroundLight, RoninBoss, OrcaBoss,
          GarudaBoss, ViperBoss, Max, Shockwave, Tremor, Rhino, RoninArt, GarudaArt, MaxArt, MinotaurArt, WolfArt,
          SkullArt, OrcaAlt, GarudaAlt, ViperAlt, KabutoAlt, Neon, Pulse, Raptor, AncientHammer, ArcMissile, Axe,
          BarrageMissle, BarrelHammer, BattleChip, BoxingGlove, ChainGun, ChillMissile, ColdShoulder, CrescentClaw,
          CrescentMachete, CrimsonWheel, CryoBlaster, Drill, DualMissile, ElecBroadsword, ElectricChainsaw,
          ElectricSpike, EnergyShield, FanBlade, FeatherBlade, FireAxe, FireBroadsword, FireKatana, FireRocket,
          FireShield, FireTwinAxe, Flamethrower, FreezeBomb, GigaBlade, GigaCannon, GreatCleaver, HeatKnife,
          HeatMissile, IceBroadsword, IceMortar, IcePike, IceSpinner, IceTwinSpear, InfernoBoost, IronBall, JetBurner,
          Katana, KnightShield, KnightSword, LightSaber, LionShield, MagneticCoil, MaulerMace, MegavoltBeam,
          MiniMissile, MissileCannon, MoonlightBlade, MorningStar, Mortar, PulseCannon, RailCannon, Ravager,
          RocketMissile, RollerSpike, ShurikenBlade, SonicBlaster, SpikeBall, SpikedWarhammer, Sword, ThorHammer,
          Thunderblade, ThunderTwinBlade, WingBooster, MAX_MECHA,
          // FantasyRPG.
          Archer = 2000, ArmoredSlime, AxeWarrior, Basilisk, Blacksmith, CatMage, CatPirate1, CatThief, Cook,
          DarkKnight, Dragon, DragonKnight, EldritchCreature, Farmer, Fencer, Florist, GoblinMage, GoblinThief,
          GoblinWarrior, Golem, Grandma, Harpy1, Harpy2, InkKnight, Jester1, Jester2, King, Knight, Lamia, Mage, Mimic1,
          Mimic2, MushroomMonster, Noble1, Noble2, Peasant1, Peasant2, Phoenix, Queen, Reaper, Schoolboy1, SchoolBoy2,
          Slime, Snake, Traveller, TreeMonster, Vampire, Witch, Wizard, WolfFantasy, MAX_FANTASYRPG,
          // WorkCats.
          EX0Teacher = 3000, EX0Detective, EX0Woodworker, EX0Plumber, EX0Electrician, EX0Soldier, EX0General, EX0Police,
          EX0Fireman, EX0Farmer, EX0Architect, EX0Construction, EX0Bodybuilder, EX0Archer, EX0Explorer, EX0Hiker,
          EX0Programmer, EX0Librarian, EX0Laundry, EX0Racer, EX0Florist, EX0Geologist, EX0Gamer, EX0Maid, EX0Barber,
          EX0Bartender, EX0Bouncer, EX0Composer, EX0Director, EX0Investor, EX0Singer, EX0Musician, EX0Artist,
          EX0Photographer, EX0Lawyer, EX0Janitor, EX0Psychic, EX0Astronaut, EX0Scout, EX0Pirate, MAX_WORKCATS);

// True for what a card can show: not None, a marker or a stray number.
bool IsCreature(EMonsterType monsterType);

} // namespace foil
