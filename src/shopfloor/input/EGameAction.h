#pragma once

#include "engine/core/Enum.h"

namespace foil
{

// What the player can do. The rules ask for these and never for keys; many exist only to be shown as key hints.
FOIL_ENUM(EGameAction, None, Interact, Back, Cancel, PutItem, TakeItem, PutCard, TakeCard, TakeBox, OpenBox, CloseBox,
          OpenPhone, ClosePhone, Scroll, StartMoveObject, PlaceMoveObject, Throw, Rotate, OpenCardAlbum, CloseCardAlbum,
          TakeAlbumCard, FlipNextPage, FlipPreviousPage, FlipNextPage10, FlipPreviousPage10, GoNextDay, Jump, PauseGame,
          InitiateOpenPack, CancelOpenPack, OpenPack, BoxUpShelf, StartCounter, ExitCounter, ScanCounter, DoneCounter,
          SortAlbum, InteractLeft, InteractRight, TrashDispose, BackF, SetPrice, AddChange, RemoveChange, StoreBox,
          MoveForward, MoveBackward, MoveLeft, MoveRight, LookAround, InitiateSpray, CancelSpray, Spray, ManageEvent,
          Sprint, MoveForwardAlt, MoveBackwardAlt, MoveLeftAlt, MoveRightAlt, PlaceBox, MenuConfirm, MenuBack, RotateB,
          RemoveLabel, Refill, TurnOn, TurnOff, OpenCardBox, ViewAlbumCard, SellBoxedUpShelf);

} // namespace foil
