"""The soft pastel palette shared by every picture."""
INK = "#3e4454"
GREY = "#969696"          # the tint of unavailable buttons (150, 150, 150)
CREAM = "#fff8ee"
PAPER = "#ffffff"
EDGE = "#e2e5ee"
SHADOW = "#cfd5e3"

# The three card colours. Each also has a shape so they can be told apart without colour:
# colour 1 a circle, colour 2 a triangle, colour 3 a diamond.
COLOURS = {
    1: {"main": "#ff8fa8", "light": "#ffd9e1", "dark": "#e0607d", "shape": "circle"},
    2: {"main": "#68b6f0", "light": "#d3e9fb", "dark": "#3e8fcc", "shape": "triangle"},
    3: {"main": "#ffc53d", "light": "#ffefbf", "dark": "#d99a12", "shape": "diamond"},
}

MINT = {"main": "#6fd1a6", "light": "#d5f4e6", "dark": "#3fa67a"}
LAVENDER = {"main": "#ad97ef", "light": "#e9e2ff", "dark": "#7d66c9"}
SLATE = {"main": "#a3abc0", "light": "#d7dbe6", "dark": "#7b849b"}
ROSE = {"main": "#f2a7a0", "light": "#fbe3e0", "dark": "#cf6f66"}
PEACH = {"main": "#ffb38a", "light": "#ffe6d6", "dark": "#e58a5a"}
SKY = {"main": "#9fd3f7", "light": "#e4f3fd", "dark": "#5aa9dd"}
GOLD = {"main": "#ffcc4d", "light": "#fff0b8", "dark": "#e8a21f"}
