// placeholder until the artwork lands
