/*
 * Maps game actions to icons through one constant table, which IconOf searches from the top. Hint
 * rows ask for the icon whenever they are given an action, so a touch button always has something
 * to show. An action without an entry gets a general icon and is no error.
 */
#include "shopfloor/hints/ActionIcons.h"

namespace foil
{

namespace
{

using enum EGameAction;

// Two actions may share an icon, as TurnOn and TurnOff do, but each action needs only one entry:
// the search stops at the first match, so a second entry for the same action would have no effect.
constexpr std::pair<EGameAction, Icon> kActionIcons[] = {
    {PutItem, Icon::ArrowDownBold},
    {PutCard, Icon::ArrowDownBold},
    {TakeItem, Icon::ArrowUpBold},
    {TakeCard, Icon::ArrowUpBold},
    {TakeBox, Icon::PackageUp},
    {StoreBox, Icon::Archive},
    {PlaceBox, Icon::PackageDown},
    {OpenBox, Icon::PackageVariant},
    {CloseBox, Icon::PackageVariantClosed},
    {Throw, Icon::Send},
    {TrashDispose, Icon::Delete},
    {SetPrice, Icon::Tag},
    {RemoveLabel, Icon::Close},
    {StartMoveObject, Icon::ArrowAll},
    {PlaceMoveObject, Icon::Check},
    {Rotate, Icon::RotateLeft},
    {RotateB, Icon::RotateRight},
    {BoxUpShelf, Icon::PackageVariantClosed},
    {SellBoxedUpShelf, Icon::Coin},
    {Refill, Icon::Water},
    {TurnOn, Icon::Power},
    {TurnOff, Icon::Power},
    {InitiateSpray, Icon::Spray},
    {Spray, Icon::Spray},
    {CancelSpray, Icon::Undo},
    {InitiateOpenPack, Icon::Cards},
    {OpenPack, Icon::Cards},
    {OpenCardBox, Icon::PackageVariant},
    {CancelOpenPack, Icon::Close},
    {OpenCardAlbum, Icon::BookOpenPageVariant},
    {CloseCardAlbum, Icon::Close},
    {ViewAlbumCard, Icon::Eye},
    {SortAlbum, Icon::Sort},
    {BackF, Icon::Undo},
    {FlipNextPage, Icon::ChevronRight},
    {FlipPreviousPage, Icon::ChevronLeft},
    {FlipNextPage10, Icon::ChevronDoubleRight},
    {FlipPreviousPage10, Icon::ChevronDoubleLeft},
    {ManageEvent, Icon::Trophy},
    {StartCounter, Icon::Calculator},
    {ScanCounter, Icon::BarcodeScan},
    {AddChange, Icon::Plus},
    {RemoveChange, Icon::Minus},
    {DoneCounter, Icon::Check},
    {ExitCounter, Icon::ExitToApp},
    {OpenPhone, Icon::Cellphone},
    {ClosePhone, Icon::Close},
    {GoNextDay, Icon::WeatherNight},
    {PauseGame, Icon::Pause},
    {Jump, Icon::ChevronUp},
    {Sprint, Icon::Run},
};

} // namespace

Icon IconOf(EGameAction action)
{
    // A linear search is enough for a table of this size, and leaves the entries free to stand in
    // any order.
    for (const auto& [each, icon] : kActionIcons)
        if (each == action)
            return icon;
    // Reached by actions the table leaves out, None among them.
    return Icon::HandPointingRight;
}

} // namespace foil
