// The program's screens, each registered with the navigator under its id.
#pragma once

class Navigator;
struct Session;

void registerScreens(Navigator& navigator, Session& session);
