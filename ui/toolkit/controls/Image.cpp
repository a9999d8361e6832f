/*
 * Draws a picture, or the present content of a mirrored element, scaled to this element's box. A
 * mirrored element takes precedence, and then the fill share and the tint are not applied.
 * Addresses are resolved by SetUrl and end in SetPicture, while PlaceOf decides where the picture
 * goes and is all that Loader changes.
 */
#include "ui/toolkit/controls/Image.h"

#include "ui/toolkit/core/PropertyTable.h"
#include "ui/toolkit/package/UIPackage.h"

namespace mirvel {

void Image::SetUrl(std::string_view url) {
    // An empty address always goes on, because a picture given to SetPicture leaves _url empty and
    // must still be clearable.
    if (url == _url && !url.empty())
        return;
    SetPicture(url.empty() ? nullptr : UIPackage::GetPicture(url));
    // Stored last, since SetPicture clears it.
    _url = url;
}

void Image::SetPicture(Picture::Ref picture) {
    _url.clear();
    _picture = std::move(picture);
    if (_picture && size() == Vec2())
        SetSize(_picture->size());
}

void Image::DrawContent(Canvas& canvas) {
    if (_mirrored) {
        // An empty source would mean a division by zero.
        if (_mirrored->width() > 0 && _mirrored->height() > 0)
            canvas.Transform(Affine::Scaling(size() / _mirrored->size()));
        return _mirrored->DrawContent(canvas);
    }
    if (!_picture || fillAmount <= 0 || width() <= 0 || height() <= 0)
        return;
    const Rect place = PlaceOf(_picture->size());
    // The pie is grown by the longer side so that its arc stays outside the picture's corners. A
    // share of 0.25 gives 90 degrees.
    if (fillAmount < 1 && radial)
        canvas.ClipPath(Path::Pie(place.Grown(std::max(place.width, place.height)), 0, 360 * fillAmount));
    else if (fillAmount < 1)
        canvas.ClipRect({place.x, place.y, place.width * fillAmount, place.height});
    canvas.DrawPicture(_picture, place, color().color());
}

bool Image::SetProperty(std::string_view property, PropertyValue value) {
    static const PropertyTable<Image> PROPERTIES{
        {"fill", [](auto& i, auto v) { i.fillAmount = v.Float(); }},
        {"radial", [](auto& i, auto v) { i.radial = v.Bool(); }},
        {"src",
         [](auto& i, auto v) {
             if (!v.Text().empty() && !UIPackage::HasPicture(v.Text()))
                 v.Refuse("a picture");
             i.SetUrl(v.Text());
         }},
    };
    return PROPERTIES.Set(*this, property, value) || Element::SetProperty(property, value);
}

Rect Loader::PlaceOf(Vec2 pictureSize) const {
    // The tighter side sets the scale: 200 by 100 in a box of 100 by 100 becomes 100 by 50, placed
    // at (0, 25). Small pictures are enlarged too.
    const Vec2 fitted = pictureSize * std::min(width() / pictureSize.x, height() / pictureSize.y);
    return Rect::At((size() - fitted) / 2.0f, fitted);
}

} // namespace mirvel
