"""The drawings that people.py cuts the puppets from."""
