"""Pieces that the generators share, so that the whole game has one look and one sound."""
