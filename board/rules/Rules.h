#pragma once
// The rules core of the puzzle board, in one include.

#include "board/rules/Arithmetic.h"
#include "board/rules/Board.h"
#include "board/rules/BoardKey.h"
#include "board/rules/Card.h"
#include "board/rules/History.h"
#include "board/rules/Swipe.h"
