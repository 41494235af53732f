// The ice-flow view's picture store loads its pictures and hands them to the view as
// IceFlowPictures.
#include "views/iceflow/IceForm.h"

#include "platform/PictureHolder.h"

// Loads a numbered set of pictures into picture boxes as the window is built and gives them out
// again, number for number, through Pictures(). The numbers run from 1 to 25 without 12, 14 and
// 15, and a new picture needs its load here as well as its line in Pictures(). That method follows
// the pointers without a null check, so the constructor has to fill each of them first.
IceForm::IceForm()
{
    // Qt keeps a widget with this attribute off the screen even when it is shown.
    setAttribute(Qt::WA_DontShowOnScreen);
    // load(13), for example, asks for IcePicture13.png.
    auto load = [this](int n) { return PictureHolder(this, QStringLiteral("IcePicture%1.png").arg(n)); };
    Picture1 = load(1);
    Picture2 = load(2);
    Picture3 = load(3);
    Picture4 = load(4);
    Picture5 = load(5);
    Picture6 = load(6);
    Picture7 = load(7);
    Picture8 = load(8);
    Picture9 = load(9);
    Picture10 = load(10);
    Picture11 = load(11);
    Picture13 = load(13);
    Picture16 = load(16);
    Picture17 = load(17);
    Picture18 = load(18);
    Picture19 = load(19);
    Picture20 = load(20);
    Picture21 = load(21);
    Picture22 = load(22);
    Picture23 = load(23);
    Picture24 = load(24);
    Picture25 = load(25);
}

IceFlowPictures IceForm::Pictures() const
{
    IceFlowPictures p;
    p.Picture1 = Picture1->Picture();
    p.Picture2 = Picture2->Picture();
    p.Picture3 = Picture3->Picture();
    p.Picture4 = Picture4->Picture();
    p.Picture5 = Picture5->Picture();
    p.Picture6 = Picture6->Picture();
    p.Picture7 = Picture7->Picture();
    p.Picture8 = Picture8->Picture();
    p.Picture9 = Picture9->Picture();
    p.Picture10 = Picture10->Picture();
    p.Picture11 = Picture11->Picture();
    p.Picture13 = Picture13->Picture();
    p.Picture16 = Picture16->Picture();
    p.Picture17 = Picture17->Picture();
    p.Picture18 = Picture18->Picture();
    p.Picture19 = Picture19->Picture();
    p.Picture20 = Picture20->Picture();
    p.Picture21 = Picture21->Picture();
    p.Picture22 = Picture22->Picture();
    p.Picture23 = Picture23->Picture();
    p.Picture24 = Picture24->Picture();
    p.Picture25 = Picture25->Picture();
    return p;
}
