#pragma once
// The Windows user-interface calls of the in-process desktop.
#include <win/Gdi.h>
#include <win/Input.h>
#include <win/Menu.h>
#include <win/Message.h>
#include <win/Messages.h>
#include <win/Placement.h>
#include <win/Styles.h>
#include <win/Types.h>
#include <win/Window.h>
