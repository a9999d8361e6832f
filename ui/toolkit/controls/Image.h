#pragma once

#include "ui/toolkit/core/Element.h"

namespace mirvel {

// A picture stretched over the element's box and tinted with its colour.
class Image : public Element {
public:
    // "ui://Package/Item"; the empty address clears it. An image without a size takes the picture's.
    void SetUrl(std::string_view url);
    const std::string& url() const { return _url; }
    void SetPicture(Picture::Ref picture);

    // Shows another element as it looks now in place of a picture, for use as a mask. Null ends that.
    void Mirror(Element* source) { _mirrored = source; }
    const Element* mirrored() const { return _mirrored.get(); }

    // The share that is drawn, from the left or (radial) clockwise from the top.
    float fillAmount = 1;
    bool radial = false;

    void DrawContent(Canvas& canvas) override;
    bool SetProperty(std::string_view property, PropertyValue value) override;

protected:
    virtual Rect PlaceOf(Vec2 /*pictureSize*/) const { return Rect::At({}, size()); }

private:
    std::string _url;
    Picture::Ref _picture;
    Weak<Element> _mirrored;
};

// A slot for pictures that change: each is centred and as large as fits without being stretched.
class Loader : public Image {
protected:
    Rect PlaceOf(Vec2 pictureSize) const override;
};

} // namespace mirvel
